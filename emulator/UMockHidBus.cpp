/*
 * Builds hidraw devices inside a umockdev testbed, so that libudev and hidapi, run under
 * umockdev's preload library, see them as real nodes. plug() adds a chain of sysfs records (USB
 * device, interface, HID device, hidraw node), points the node at a pseudo-terminal, and announces
 * it with an add uevent. A box's input reports are written to the pty's master end and read by
 * hidapi from the node. handleIoctl answers hidapi's hidraw ioctls on umockdev's worker thread
 * from the Device record. unplug() reverses this and keeps the record alive in retired_, because
 * the sink and the ioctl handler point at it.
 */
#include "emulator/UMockHidBus.h"

#include <umockdev.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace zembrik {

namespace {
// A mouse: buttons, x, y, wheel; 4-byte input reports.
QByteArray MouseReportDescriptor()
{
    static const unsigned char d[] = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x75, 0x08, 0x95,
                                      0x04, 0x15, 0x81, 0x25, 0x7F, 0x81, 0x06, 0xC0};
    return QByteArray(reinterpret_cast<const char *>(d), sizeof d);
}

// Lower-case hex padded to four digits, e.g. 0x1a2 becomes "01a2".
QByteArray hex4(quint16 v)
{
    return QByteArray::number(v, 16).rightJustified(4, '0');
}
} // namespace

// One plugged device. master and slave are the pty's two ends. gone is atomic because the box's
// sink and the ioctl handler read it on other threads while unplug() sets it.
struct UMockHidBus::Device {
    int id = 0;
    quint16 vendorId = 0, productId = 0;
    QByteArray manufacturer, product;
    QByteArray descriptor;
    VirtualBox *box = nullptr;
    QByteArray usbPath, ifacePath, hidPath, rawPath;
    QByteArray devnode; // /dev/hidrawN
    int master = -1;
    int slave = -1;
    UMockdevIoctlBase *handler = nullptr;
    std::atomic<bool> gone{false};
};

namespace {

// These follow the Linux ioctl request layout: number in bits 0–7, type in bits 8–15 and argument
// size in bits 16–29.
constexpr unsigned long iocType(unsigned long request)
{
    return (request >> 8) & 0xFF;
}
constexpr unsigned long iocNr(unsigned long request)
{
    return request & 0xFF;
}
constexpr unsigned long iocSize(unsigned long request)
{
    return (request >> 16) & 0x3FFF;
}

// Answers the ioctls hidapi issues.  Runs on umockdev's worker thread.
gboolean handleIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client, gpointer userData)
{
    auto *dev = static_cast<UMockHidBus::Device *>(userData);
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    // Hidraw's requests use type 'H'. Any other request, such as a terminal ioctl that arrives
    // because the node is a pty, is refused with ENOTTY.
    if (iocType(request) != 'H') {
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        return TRUE;
    }
    if (dev->gone.load()) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return TRUE;
    }
    UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);
    // For HIDIOCSFEATURE, the length is carried in the request, so the size field gives the
    // report's length.
    const std::size_t size = iocSize(request);
    GError *error = nullptr;
    switch (iocNr(request)) {
    case 0x01: { // HIDIOCGRDESCSIZE
        UMockdevIoctlData *data = umockdev_ioctl_data_resolve(arg, 0, sizeof(int), &error);
        if (!data)
            break;
        int n = dev->descriptor.size();
        umockdev_ioctl_data_update(data, 0, reinterpret_cast<guint8 *>(&n), sizeof n);
        umockdev_ioctl_data_unref(data);
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }
    case 0x02: { // HIDIOCGRDESC
        UMockdevIoctlData *data = umockdev_ioctl_data_resolve(arg, 0, sizeof(hidraw_report_descriptor), &error);
        if (!data)
            break;
        hidraw_report_descriptor rd{};
        rd.size = static_cast<__u32>(dev->descriptor.size());
        std::memcpy(rd.value, dev->descriptor.constData(), dev->descriptor.size());
        umockdev_ioctl_data_update(data, 0, reinterpret_cast<guint8 *>(&rd), sizeof rd);
        umockdev_ioctl_data_unref(data);
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }
    case 0x03: { // HIDIOCGRAWINFO
        UMockdevIoctlData *data = umockdev_ioctl_data_resolve(arg, 0, sizeof(hidraw_devinfo), &error);
        if (!data)
            break;
        hidraw_devinfo info{};
        info.bustype = 3;
        info.vendor = static_cast<__s16>(dev->vendorId);
        info.product = static_cast<__s16>(dev->productId);
        umockdev_ioctl_data_update(data, 0, reinterpret_cast<guint8 *>(&info), sizeof info);
        umockdev_ioctl_data_unref(data);
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }
    case 0x06: { // HIDIOCSFEATURE(len)
        UMockdevIoctlData *data = umockdev_ioctl_data_resolve(arg, 0, size, &error);
        if (!data)
            break;
        int sent = static_cast<int>(size);
        if (dev->box)
            sent = dev->box->receiveFeatureReport(data->data, size);
        umockdev_ioctl_data_unref(data);
        // gone is checked again because the device may be unplugged while the box is handling the
        // report.
        if (dev->gone.load())
            umockdev_ioctl_client_complete(client, -1, ENODEV);
        else
            umockdev_ioctl_client_complete(client, sent, 0);
        return TRUE;
    }
    default:
        umockdev_ioctl_client_complete(client, -1, EINVAL);
        return TRUE;
    }
    // A failure to resolve the caller's buffer in any case above reaches here and is answered with
    // EFAULT.
    if (error)
        g_error_free(error);
    umockdev_ioctl_client_complete(client, -1, EFAULT);
    return TRUE;
}

} // namespace

bool UMockHidBus::InMockEnvironment()
{
    // Only the preload library makes the testbed visible to libudev/hidapi.
    return qEnvironmentVariable("LD_PRELOAD").contains(QStringLiteral("libumockdev-preload"));
}

UMockHidBus::UMockHidBus()
{
    testbed_ = umockdev_testbed_new();
    // The testbed's nodes are not the system's: the locks our programs take
    // on them (named by the node's path) live in the testbed too, so that a
    // program on the real /dev/hidraw0 and one on the testbed's never meet.
    // Programs started from here inherit it.
    const QString runtime = rootDir() + QStringLiteral("/run/user");
    // The directory is restricted to the owner, as a runtime directory is expected to be.
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

UMockHidBus::~UMockHidBus()
{
    // unplug() erases the entry, so the loop ends when the map is empty.
    while (!devices_.empty())
        unplug(devices_.begin()->first);
    g_object_unref(testbed_);
}

QString UMockHidBus::rootDir() const
{
    gchar *root = umockdev_testbed_get_root_dir(testbed_);
    const QString r = QString::fromUtf8(root);
    g_free(root);
    return r;
}

QString UMockHidBus::devnode(int id) const
{
    auto it = devices_.find(id);
    return it == devices_.end() ? QString() : QString::fromUtf8(it->second->devnode);
}

int UMockHidBus::plugBox(VirtualBox *box)
{
    auto dev = std::make_unique<Device>();
    const BoxConfig c = box->config();
    dev->vendorId = c.vendorId;
    dev->productId = c.productId;
    dev->manufacturer = c.manufacturer.toUtf8();
    dev->product = c.product.toUtf8();
    dev->descriptor = BoxReportDescriptor();
    dev->box = box;
    return plug(std::move(dev));
}

int UMockHidBus::plugOther(quint16 vendorId, quint16 productId, const QString &product)
{
    auto dev = std::make_unique<Device>();
    dev->vendorId = vendorId;
    dev->productId = productId;
    dev->manufacturer = "Generic";
    dev->product = product.toUtf8();
    dev->descriptor = MouseReportDescriptor();
    return plug(std::move(dev));
}

// Returns the new id, or -1 if no pty can be opened. The counters have already advanced by then.
int UMockHidBus::plug(std::unique_ptr<Device> dev)
{
    Device *d = dev.get();
    d->id = nextId_++;
    const int usb = nextUsb_++;
    const int hid = nextHid_++;
    const int raw = nextRaw_++;

    // The node: a pty in raw mode, so that bytes pass unchanged.
    termios tio{};
    cfmakeraw(&tio);
    char ptsName[128] = {};
    if (openpty(&d->master, &d->slave, ptsName, &tio, nullptr) != 0)
        return -1;
    // A non-blocking master lets the sink's write fail at once instead of stalling the box's
    // thread when the pty is full. Close-on-exec keeps the pty's ends out of programs started from
    // the test.
    fcntl(d->master, F_SETFL, fcntl(d->master, F_GETFL) | O_NONBLOCK);
    fcntl(d->master, F_SETFD, FD_CLOEXEC);
    fcntl(d->slave, F_SETFD, FD_CLOEXEC);
    struct stat st {};
    // The slave's device number goes into the hidraw record's dev attribute, so the node's major
    // and minor match the pty it stands for.
    fstat(d->slave, &st);
    const QByteArray major = QByteArray::number(::major(st.st_rdev));
    const QByteArray minor = QByteArray::number(::minor(st.st_rdev));

    const QByteArray usbName = "1-" + QByteArray::number(usb);
    gchar *p = umockdev_testbed_add_device(testbed_, "usb", usbName.constData(), nullptr,
                                           // attributes
                                           "idVendor", hex4(d->vendorId).constData(), "idProduct",
                                           hex4(d->productId).constData(), "manufacturer", d->manufacturer.constData(),
                                           "product", d->product.constData(), "bcdDevice", "0100", nullptr,
                                           // properties
                                           "DEVTYPE", "usb_device", nullptr);
    d->usbPath = p;
    g_free(p);
    const QByteArray ifaceName = usbName + ":1.0";
    p = umockdev_testbed_add_device(testbed_, "usb", ifaceName.constData(), d->usbPath.constData(), "bInterfaceNumber",
                                    "00", nullptr, "DEVTYPE", "usb_interface", nullptr);
    d->ifacePath = p;
    g_free(p);
    // With vendor 0x1234, product 0xabcd and hid counter 0, this gives "0003:1234:ABCD.0000", and
    // hidId below gives "0003:00001234:0000ABCD".
    const QByteArray hidName = "0003:" + hex4(d->vendorId).toUpper() + ":" + hex4(d->productId).toUpper() + "." +
                               QByteArray::number(hid, 16).rightJustified(4, '0').toUpper();
    const QByteArray hidId = "0003:0000" + hex4(d->vendorId).toUpper() + ":0000" + hex4(d->productId).toUpper();
    const QByteArray phys = "usb-0000:00:14.0-" + QByteArray::number(usb) + "/input0";
    p = umockdev_testbed_add_device(testbed_, "hid", hidName.constData(), d->ifacePath.constData(), nullptr, "HID_ID",
                                    hidId.constData(), "HID_NAME", d->product.constData(), "HID_UNIQ", "", "HID_PHYS",
                                    phys.constData(), nullptr);
    d->hidPath = p;
    g_free(p);
    umockdev_testbed_set_attribute_binary(testbed_, d->hidPath.constData(), "report_descriptor",
                                          reinterpret_cast<guint8 *>(d->descriptor.data()), d->descriptor.size());

    const QByteArray rawName = "hidraw" + QByteArray::number(raw);
    d->devnode = "/dev/" + rawName;
    p = umockdev_testbed_add_device(testbed_, "hidraw", rawName.constData(), d->hidPath.constData(), "dev",
                                    (major + ":" + minor).constData(), nullptr, "DEVNAME", d->devnode.constData(),
                                    "MAJOR", major.constData(), "MINOR", minor.constData(), nullptr);
    d->rawPath = p;
    g_free(p);
    // Links the node's device entry two directories up from its sysfs record.
    umockdev_testbed_set_attribute_link(testbed_, d->rawPath.constData(), "device", "../..");

    // umockdev made a node of its own; ours is the pty.
    const QByteArray node = (rootDir() + QString::fromUtf8(d->devnode)).toLocal8Bit();
    ::unlink(node.constData());
    if (::symlink(ptsName, node.constData()) != 0)
        qWarning("cannot link %s: %s", node.constData(), std::strerror(errno));

    d->handler = umockdev_ioctl_base_new();
    // The handler receives the raw Device pointer as user data. It stays valid because unplug()
    // moves the record to retired_ instead of freeing it.
    g_signal_connect(d->handler, "handle-ioctl", G_CALLBACK(handleIoctl), d);
    GError *error = nullptr;
    if (!umockdev_testbed_attach_ioctl(testbed_, d->devnode.constData(), d->handler, &error)) {
        qWarning("attach_ioctl: %s", error ? error->message : "?");
        if (error)
            g_error_free(error);
    }

    if (d->box) {
        // The box may ask to be unplugged from umockdev's thread; the
        // testbed is changed on the thread that owns it.
        d->box->setUnplugHandler([this, id = d->id] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this, id] { unplug(id); }, Qt::QueuedConnection);
        });
        const int master = d->master;
        Device *self = d;
        d->box->setSink([self, master](const quint8 *data, std::size_t length) {
            if (self->gone.load())
                return;
            // A full pty drops the report, as a full hidraw queue does.
            const ssize_t n = ::write(master, data, length);
            (void)n;
        });
    }
    // The add event comes last, after the records, the node link and the ioctl handler are in
    // place, so a listener that reacts at once finds the device complete.
    umockdev_testbed_uevent(testbed_, d->rawPath.constData(), "add");
    const int id = d->id;
    devices_.emplace(id, std::move(dev));
    return id;
}

// An unknown or already unplugged id is a no-op.
void UMockHidBus::unplug(int id)
{
    auto it = devices_.find(id);
    if (it == devices_.end())
        return;
    Device *d = it->second.get();
    // Set first, so the sink stops writing and the ioctl handler answers ENODEV before the fds
    // close.
    d->gone = true;
    if (d->box) {
        d->box->setSink({});
        d->box->setUnplugHandler({});
    }
    // The kernel's order: the remove event, then a hang-up on open handles.
    umockdev_testbed_uevent(testbed_, d->rawPath.constData(), "remove");
    ::close(d->master);
    ::close(d->slave);
    // Records are removed from the child up to the USB device, the reverse of the order plug()
    // created them in.
    umockdev_testbed_detach_ioctl(testbed_, d->devnode.constData(), nullptr);
    umockdev_testbed_remove_device(testbed_, d->rawPath.constData());
    umockdev_testbed_remove_device(testbed_, d->hidPath.constData());
    umockdev_testbed_remove_device(testbed_, d->ifacePath.constData());
    umockdev_testbed_remove_device(testbed_, d->usbPath.constData());
    const QString root = rootDir();
    QFile::remove(root + QString::fromUtf8(d->devnode));
    QDir ptymap(root + QStringLiteral("/dev/.ptymap"));
    // devnode.mid(5) drops "/dev/", e.g. "/dev/hidraw3" becomes "hidraw3". Map entries naming that
    // node are removed along with the node file.
    for (const QFileInfo &fi : ptymap.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fi.fileName().contains(QString::fromUtf8(d->devnode.mid(5))))
            QFile::remove(fi.absoluteFilePath());
    g_object_unref(d->handler);
    d->handler = nullptr;
    retired_.push_back(std::move(it->second));
    devices_.erase(it);
}

} // namespace zembrik
